#pragma once
// The error numbers of the expression parser (ErrorID, ErrorMessage), named by kind as its
// message table numbers them, and the numbers of the ExpressionParserError it raises.
// Unscoped, so that they are the plain numbers callers compare ErrorID with.

namespace varkan {

// Errors of compiling (StoreExpression).
enum CompileErrorId : int {
    kTooManyVariables = 1,
    kAbsBarsMismatch = 4,
    kSyntaxErrorAt = 5,             // $ position
    kUnknownFunction = 6,           // $ name, $ position
    kTooManyArguments = 9,          // $ position (also a closing bracket too many)
    kMissingArgument = 8,
    kNotEnoughClosingBrackets = 11,
    kSyntaxErrorIn = 12,            // $ the operand text
    kUnknownConstant = 19,          // $ name
    kTooManyOperations = 20,
    kWrongDmsFormat = 21,
};

// Errors of evaluating (Eval, Eval1, EvalMulti).
enum EvaluationErrorId : int {
    kEval1TooManyVariables = 1,     // Eval1 of an expression with two or more variables
    kVariableNotFound = 2,          // EvalMulti of a variable number out of range
    kOneArgumentFault = 14,         // $ name, $ argument, $ position
    kTwoArgumentFault = 15,         // $ name, $ argument, $ argument, $ position
    kOperatorFault = 16,            // $ argument, $ operator, $ argument, $ position
    kListFault = 17,                // $ name, $ arguments, $ position
    kVariableNotAssigned = 18,      // $ name
};

// The number of the ExpressionParserError an evaluation raises.
enum RaisedErrorNumber : int {
    kRaisedByEval = 1001,  // Eval and EvalMulti
    kRaisedByEval1 = 1002,
};

}  // namespace varkan

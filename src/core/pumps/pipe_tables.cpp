#include "core/pumps/pipe_tables.h"

namespace varkan::pipe_data {

// Absolute roughness of pipe surfaces, m: typical values for new commercial surfaces as
// tabulated in the hydraulics handbooks (after L. F. Moody, "Friction factors for pipe
// flow", Trans. ASME 66, 1944, and the later compilations of the same table).
const double kRoughness[] = {
    0.0000015,    //  1 Copper, Lead, Brass, Aluminum (new)
    0.00000425,   //  2 PVC and Plastic Pipes
    0.000015,     //  3 Stainless steel
    0.000067,     //  4 Steel commercial pipe
    0.00015,      //  5 Stretched steel
    0.00045,      //  6 Weld steel
    0.00015,      //  7 Galvanized steel
    0.002,        //  8 Rusted steel (corrosion)
    0.000525,     //  9 New cast iron
    0.00115,      // 10 Worn cast iron
    0.002,        // 11 Rusty cast iron
    0.0000125,    // 12 Sheet or asphalted cast iron
    0.0003,       // 13 Smoothed cement
    0.00065,      // 14 Ordinary concrete
    0.0025,       // 15 Coarse concrete
    0.0005,       // 16 Well planed wood
    0.005,        // 17 Ordinary wood
};

// Inside diameters, mm, of the nominal sizes in eleven pipe standards; 0 = size not made.
// Columns: 1 steel pipe Schedule 40 (ASME B36.10M), 2 PVC and CPVC Schedule 40 (ASTM D1785,
// ASTM F441), 3 PEX SDR 9 (AWWA C904), 4 medium steel tube (DIN 2440), 5 heavy steel tube
// (DIN 2441), 6 PEX-AL-PEX (ASTM F1281), 7 PP-R PN 20 and 8 PP-R PN 25 (DIN 8077/8078),
// 9 ... 11 seamless copper tube types K, L and M (ASTM B88).
// Sizes 19 ... 22 are named for the lists but no diameter is given for them.
const SizeRow kSizes[] = {
    //                      1         2      3      4      5     6     7     8         9       10        11
    {"1/8 in.-6",    {  6.858,        0,     0,   6.2,   4.9,    0,    0,    0,        0,       0,        0}},  // 1
    {"1/4 in.-8",    {  9.144,        0,     0,   8.8,   7.7,    0,    0,    0,    8.636,   8.763,        0}},  // 2
    {"3/8 in.-10",   { 12.446,        0,     0,  12.5,  11.4,  8.8,    0,    0,  11.4554,  11.811,   12.065}},  // 3
    {"1/2 in.-15",   { 15.748,  15.7988, 12.07,    16,  14.8, 12.7,    0,    0,  14.6304,  14.859,  15.1638}},  // 4
    {"5/8 in.-18",   {      0,        0,     0,     0,     0,    0,    0,    0,  17.8054, 17.9832,        0}},  // 5
    {"3/4 in.-20",   { 20.828,  20.9296, 17.04,  21.6,  20.4,  9.2, 13.2, 11.8,   20.574,  21.082,  21.4122}},  // 6
    {"1 in.-25",     {  26.67,  26.6446, 21.97,  27.2,  25.6, 20.5, 16.6, 14.8,   26.924,  27.305,   27.686}},  // 7
    {"1 1/4in.-32",  { 35.052,   35.052,  26.8,  35.9,  34.3, 26.2, 21.2,   19,   33.274,  33.528,  33.8582}},  // 8
    {"1 1/2in.- 40", { 40.894,   40.894, 31.62,  41.8,  40.2, 32.4, 26.6, 23.8,  39.4462,  39.751,  40.0304}},  // 9
    {"2 in.- 50",    { 52.578,  52.5018, 41.38,    53,  51.3, 41.4, 33.4, 29.8,  51.8668,  52.197,  52.5018}},  // 10
    {"2 1/2in.- 65", { 62.738,  62.7126, 51.08,  68.8,  67.1, 51.5,   42, 37.6,   64.262,  64.643,   65.024}},  // 11
    {"3 in.-80",     { 77.978,  77.9272, 60.93,  80.8,  79.2, 60.6,   50, 44.8,  76.6064,  77.089,  77.5462}},  // 12
    {"4 in.-100",    {102.362, 102.2604,     0, 105.3, 103.5,    0,    0,    0, 101.3714, 101.981,  102.362}},  // 13
    {"5 in.-125",    { 128.27, 128.1938,     0,   130, 128.9,    0,    0,    0,  126.111,     127, 127.4064}},  // 14
    {"6 in.-150",    {154.178,  154.051,     0, 155.4, 154.3,    0,    0,    0, 150.6982, 152.019, 152.4762}},  // 15
    {"8 in.-200",    {202.692, 202.7174,     0,     0,     0,    0,    0,    0, 199.4916, 201.295,  202.057}},  // 16
    {"10 in.-250",   {254.508,  254.508,     0,     0,     0,    0,    0,    0, 248.5898, 250.825, 251.7902}},  // 17
    {"12 in.-300",   {303.276, 303.2252,     0,     0,     0,    0,    0,    0,  297.688, 300.863, 301.5234}},  // 18
    {"14 in.-350",   {      0,        0,     0,     0,     0,    0,    0,    0,        0,       0,        0}},  // 19
    {"16 in.-400",   {      0,        0,     0,     0,     0,    0,    0,    0,        0,       0,        0}},  // 20
    {"18 in.-450",   {      0,        0,     0,     0,     0,    0,    0,    0,        0,       0,        0}},  // 21
    {"20 in.-500",   {      0,        0,     0,     0,     0,    0,    0,    0,        0,       0,        0}},  // 22
};

// Kinematic viscosity of liquids with the temperature it was measured at and the density,
// as tabulated in the fluid-flow engineering data books (viscosity of common liquids, e.g.
// Hydraulic Institute Engineering Data Book; Crane Technical Paper 410, Appendix A),
// converted to cSt and °C (60 °F = 15.6 °C, 100 °F = 37.8 °C, 130 °F = 54.4 °C,
// 210 °F = 98.9 °C). 0 = not given. Names (text table) in the comments.
const LiquidRow kLiquids[] = {
    //    nu1     T1   rho1     nu2    T2   rho2
    {   0.305,  16.1,     0,  0.295,   20,     0},  //   1 Acetaldehyde CH3CHO
    {    1.35,    15,     0,      0,    0,     0},  //   2 Acetic acid - vinegar - 10%
    {    2.27,    15,     0,      0,    0,     0},  //   3 Acetic acid - 50%
    {    2.85,    15,     0,      0,    0,     0},  //   4 Acetic acid - 80%
    {    1.34,    15,  1049,      0,    0,     0},  //   5 Acetic acid - concentrated glacial
    {    0.88,    15,     0,      0,    0,     0},  //   6 Acetic acid anhydride (CH3COO)2O
    {    0.41,    20, 784.6,      0,    0,     0},  //   7 Acetone CH3COCH3
    {     1.6,    20,     0,    0.9,   40,     0},  //   8 Alcohol - allyl
    {    3.64,    20,     0,      0,    0,     0},  //   9 Alcohol - butyl-n
    {    1.52,    20, 785.1,    1.2, 37.8, 785.1},  //  10 Alcohol - ethyl (grain) C2H5OH
    {    0.74,    15, 786.5,   1.04,    0, 786.5},  //  11 Alcohol - methyl (wood) CH3OH
    {     2.8,    20,   800,    1.4,   50,   800},  //  12 Alcohol - propyl
    {    1.41,    20,     0,      0,    0,     0},  //  13 Aluminum sulfate - 36% solution
    {     0.3, -17.8, 823.5,      0,    0,     0},  //  14 Ammonia
    {    4.37,    20,  1019,    6.4,   10,  1019},  //  15 Aniline
    {   241.5,    25,     0,     84, 37.8,     0},  //  16 Asphalt RC-0, MC-0, SC-0
    {    1295, -17.8,   910,      0,    0,     0},  //  17 Automatic crankcase oil SAE 10W
    {  1942.5, -17.8,   910,      0,    0,     0},  //  18 Automatic crankcase oil SAE 10W
    {    6470, -17.8,   910,      0,    0,     0},  //  19 Automatic crankcase oil SAE 20W
    {    7.65,  98.9,   910,      0,    0,     0},  //  20 Automatic crankcase oil SAE 20
    {   11.25,  98.9,   910,      0,    0,     0},  //  21 Automatic crankcase oil SAE 30
    {   14.85,  98.9,   910,      0,    0,     0},  //  22 Automatic crankcase oil SAE 40
    {   19.75,  98.9,   910,      0,    0,     0},  //  23 Automatic crankcase oil SAE 50
    {     4.2,  98.9,   910,      0,    0,     0},  //  24 Automotive gear oil SAE 75
    {       7,  98.9,   910,      0,    0,     0},  //  25 Automotive gear oil SAE 80W
    {      11,  98.9,   910,      0,    0,     0},  //  26 Automotive gear oil SAE 85W
    {    19.5,  98.9,   910,      0,    0,     0},  //  27 Automotive gear oil SAE 90W
    {      34,  98.9,   910,      0,    0,     0},  //  28 Automotive gear oil SAE 140
    {      43,  98.9,   910,      0,    0,     0},  //  29 Automotive gear oil SAE150
    {     1.8,    20,  1010,      0,    0,     0},  //  30 Beer
    {       1,     0, 873.8,   0.74,   20,     0},  //  31 Benzene (Benzol) C6H6
    {    47.5,  54.4,     0,   11.6,  100,     0},  //  32 Bone oil
    {    0.34,    20,  3120,      0,    0,     0},  //  33 Bromine
    {    0.52,  -1.1,   599,   0.35,    0,   599},  //  34 Butane-n
    {    1.61,    20,   959,    2.3,    0,   959},  //  35 Butyric acid n
    {   1.156,  18.3,     0,      0,    0,     0},  //  36 Calcium chloride 5%
    {       4,  15.6,     0,      0,    0,     0},  //  37 Calcium chloride 25%
    {   11.83,  18.3,   956,   1.26,   90,   956},  //  38 Carbolic acid (phenol)
    {   0.612,    20,     0,   0.53, 37.8,     0},  //  39 Carbon tetrachloride CCl4
    {    0.33,     0,  1261,  0.298,   20,  1261},  //  40 Carbon disulfide CS2
    {     292,  37.8, 956.1,    114, 54.4, 956.1},  //  41 Castor oil
    {   308.5,  20.6,     0,  125.5, 37.8,     0},  //  42 China wood oil
    {    0.38,    20,  1489,   0.35,   60,     0},  //  43 Chloroform
    {    30.7,  37.8,   924,   15.2, 54.4,   924},  //  44 Coconut oil
    {    32.1,  37.8,     0,   19.4, 54.4,     0},  //  45 Cod oil (fish oil)
    {    28.7,  54.4,     0,    8.6,  100,     0},  //  46 Corn oil
    {    32.1,  21.1,     0,   27.5, 37.8,     0},  //  47 Corn starch solution, 22 Baumé
    {   129.8,  21.1,     0,   95.2, 37.8,     0},  //  48 Corn starch solution, 24 Baumé
    {     303,  21.1,     0,  173.2, 37.8,     0},  //  49 Corn starch solution, 25 Baumé
    {    37.9,  37.8,   926,   20.6, 54.4,   926},  //  50 Cotton seed oil
    {     3.8,  15.6,   790,    1.6, 54.4,   790},  //  51 Crude oil 48o API
    {     9.7,  15.6,   825,    3.5, 54.4,   825},  //  52 Crude oil 40o API
    {    17.8,  15.6,   847,    4.9, 54.4,   847},  //  53 Crude oil 35.6o API
    {    23.2,  15.6,   862,    7.1, 54.4,   862},  //  54 Crude oil 32.6o API
    {    2.36,  17.8, 726.3,  1.001, 37.8, 726.3},  //  55 Decane-n
    {      32,  21.1,     0,      0,    0,     0},  //  56 Diethyl glycol
    {    0.32,    20,   714,      0,    0,     0},  //  57 Diethyl ether
    {       4,  37.8,     0,  2.485, 54.4,     0},  //  58 Diesel fuel 2D
    {   8.875,  37.8,     0,  5.375, 54.4,     0},  //  59 Diesel fuel 3D
    {    29.8,  37.8,     0,   13.1, 54.4,     0},  //  60 Diesel fuel 4D
    {    86.6,    50,     0,   35.2, 71.1,     0},  //  61 Diesel fuel 5D
    {     0.4,    15,   901,   0.49,   20,   901},  //  62 Ethyl acetate CH3COOC2H3
    {    0.27,    20,     0,      0,    0,     0},  //  63 Ethyl bromide C2H5Br
    {   0.787,    20,     0,      0,    0,     0},  //  64 Ethylene bromide
    {   0.668,    20,     0,      0,    0,     0},  //  65 Ethylene chloride
    {    17.8,  21.1,  1097,      0,    0,     0},  //  66 Ethylene glycol
    {    1.04,    20,  1025,      0,    0,     0},  //  67 Formic acid 10%
    {     1.2,    20,     0,      0,    0,     0},  //  68 Formic acid 50%
    {     1.4,    20,  1221,      0,    0,     0},  //  69 Formic acid 80%
    {    1.48,    20,     0,   1.57,   25,     0},  //  70 Formic acid concentrated
    {    0.21,  21.1,  1490,      0,    0,     0},  //  71 Freon -11
    {    0.27,  21.1,     0,      0,    0,     0},  //  72 Freon -12
    {    1.45,  21.1,  1370,      0,    0,     0},  //  73 Freon -21
    {    1.45,    20,  1155,   1.49,   25,  1155},  //  74 Furfurol
    {   3.335,  21.1,   890,   2.69, 37.8,   890},  //  75 Fuel oil 1
    {     5.2,  21.1,   890,  3.195, 37.8,   890},  //  76 Fuel oil 2
    {   4.265,  21.1,   890,  3.015, 37.8,   890},  //  77 Fuel oil 3
    {    16.9,  21.1,   890,  9.305, 37.8,   890},  //  78 Fuel oil 5A
    {    26.4,  21.1,   890,  40.35, 37.8,   890},  //  79 Fuel oil 5B
    {   378.7,    50,   890, 104.75, 71.1,   890},  //  80 Fuel oil 6
    {    13.9,  21.1,   890,    7.4, 37.8,   890},  //  81 Gas oils
    {    0.88,  15.6,   737,   0.71, 37.8,   737},  //  82 Gasoline a
    {    0.64,  15.6,   737,      0, 37.8,   737},  //  83 Gasoline b
    {    0.46,  15.6,   737,    0.4, 37.8,   737},  //  84 Gasoline c
    {     648,  20.3,  1259,    176, 37.8,  1259},  //  85 Glycerin 100%
    {    5.29,    20,     0,   1.85,   60,     0},  //  86 Glycerin 50% water
    {   14.85,  37.8,  1440,   1650, 65.6,  1350},  //  87 Glucose
    {   0.928, -17.8,     0,  0.511, 37.8, 679.5},  //  88 Heptanes-n
    {   0.683, -17.8, 654.8,  0.401, 37.8, 654.8},  //  89 Hexane-n
    {    73.6,  37.8,     0,      0,    0,     0},  //  90 Honey
    {    1375,  37.8,     0,    449, 54.4,     0},  //  91 Ink, printers
    {    24.1,  21.1,     0,  11.75, 37.8,     0},  //  92 Insulating oil
    {    2.71,    20, 820.1,      0,    0,     0},  //  93 Kerosene
    {     7.9, -34.4,     0,      0,    0,     0},  //  94 Jet Fuel
    {    62.1,  37.8,     0,   34.3, 54.4,     0},  //  95 Lard
    {   44.25,  37.8,     0,  25.25, 54.4,     0},  //  96 Lard oil
    {    30.5,  37.8,   910,  18.94, 54.4,   910},  //  97 Linseed oil
    {   0.118,  21.1, 13590,   0.11, 37.8, 13590},  //  98 Mercury
    {    0.44,    20,     0,   0.32,   40,     0},  //  99 Methyl acetate
    {   0.213,    20,     0,   0.42,   40,     0},  // 100 Methyl iodide
    {    29.8,  37.8,     0,   18.2, 54.4,     0},  // 101 Menhaden oil
    {    1.13,    20,  1035,      0,    0,     0},  // 102 Milk
    {  2675.5,  37.8,     0,  955.5, 54.4,     0},  // 103 Molasses A, first
    {   711.6,  37.8,     0, 331.65, 54.4,     0},  // 104 Molasses B, second
    {  1342.5,  37.8,     0, 668.25, 54.4,     0},  // 105 Molasses C, blackstrap
    {     0.9,    80,   820,   0.78,  100,   820},  // 106 Naphthalene
    {    49.7,  37.8,     0,   27.5, 54.4,     0},  // 107 Neatstool oil
    {    1.67,    20,     0,      0,    0,     0},  // 108 Nitrobenzene
    {   1.728, -17.8,     0,  0.807, 37.8,     0},  // 109 Nonane-n
    {   1.266, -17.8, 698.6,  0.645, 37.8, 698.6},  // 110 Octane-n
    {    43.2,  37.8,   800,   24.1, 54.4,   920},  // 111 Olive oil
    {    47.8,  37.8,     0,   26.4, 54.4,     0},  // 112 Palms oil
    {      42,  37.8,     0,   23.4, 54.4,     0},  // 113 Peanut oil
    {   0.508,  17.8,   626,  0.342, 26.7,   626},  // 114 Pentane-n
    {    20.5,  54.4,   737,     15, 71.1,   737},  // 115 Petrolatum
    {      31,  15.6,   640,      0,    0,     0},  // 116 Petroleum ether
    {    1.52,     0,     0,   1.13,   20,     0},  // 117 Propionic acid
    {      52,  21.1, 965.3,      0,    0,     0},  // 118 Propylene glycol
    {       0,  37.8,     0,      0,    0,     0},  // 119 Quenching oil(typical)
    {    54.1,     0,   920,     31, 54.4,   920},  // 120 Rapeseed oil
    {   324.7,  37.8,   980,  129.9, 54.4,   980},  // 121 Rosin oil
    {   113.5,  37.8,     0,   4508, 93.3,     0},  // 122 Rosin (wood)
    {    39.6,  37.8,     0,     23, 54.4,     0},  // 123 Sesame seed oil
    {   1.097,    20,     0,      0,    0,     0},  // 124 Sodium chloride 5%
    {     2.4,  15.6,     0,      0,    0,     0},  // 125 Sodium chloride 25%
    {       4,  18.3,     0,      0,    0,     0},  // 126 Sodium hydroxide (caustic soda) 20%
    {      10,  18.3,     0,      0,    0,     0},  // 127 Sodium hydroxide (caustic soda) 30%
    {       0,  18.3,     0,      0,    0,     0},  // 128 Sodium hydroxide (caustic soda) 30%
    {    35.4,  37.8,   926,  19.64, 54.4,   926},  // 129 Soya bean oil
    {      22,  37.5,     0,   15.2, 54.4,     0},  // 130 Sperm oil
    {   14.56,    20,  1490,    7.2,   60,  1490},  // 131 Sulphuric acid 100%
    {    14.5,    20,     0,      0,    0,     0},  // 132 Sulphuric acid 95%
    {     4.4,    20,     0,      0,    0,     0},  // 133 Sulphuric acid 60%
    {       0,     0,     0,      0,    0,     0},  // 134 Sulphuric acid 20%
    {    1180,  21.1,     0,  224.5, 37.8,     0},  // 135 Tar, coke oven
    {33001650,  21.1,     0,   2420, 37.8,     0},  // 136 Tar, gas house
    {     559,  37.8,     0,  108.2, 55.6,     0},  // 137 Tar, pine
    {    0.68,    20,   867,   0.38,   60,   867},  // 138 Toluene
    {      40,  21.1,     0,      0,    0,     0},  // 139 Triethylene glycol
    {   90.85,  37.8, 868.2,   42.1, 54.4, 868.2},  // 140 Turpentine
    {     313,    20,     0,    143, 37.8,     0},  // 141 Varnish, spar
    {  1.0038,    20,     0,      0,    0,     0},  // 142 Water, distilled
    {    1.13,  15.6,  1000,   0.55, 54.4,  1000},  // 143 Water, fresh
    {    1.15,    25,  1025,      0,    0,     0},  // 144 Water, sea
    {    74.6,  37.8,   925,  21.65, 54.4,   925},  // 145 Whale oil
    {    0.93,    20,   880,  0.623,   40,   880},  // 146 Xylene-o
};

// Kinematic viscosity of water at atmospheric pressure, cSt, at 5, 10, ... 100 °C, rounded
// to 0.01 cSt (water property tables, e.g. CRC Handbook of Chemistry and Physics).
const double kWaterViscosity[] = {
    1.52,   // 5 °C
    1.31,   // 10 °C
    1.14,   // 15 °C
    1.01,   // 20 °C
    0.89,   // 25 °C
    0.8,    // 30 °C
    0.73,   // 35 °C
    0.66,   // 40 °C
    0.6,    // 45 °C
    0.56,   // 50 °C
    0.51,   // 55 °C
    0.48,   // 60 °C
    0.44,   // 65 °C
    0.41,   // 70 °C
    0.39,   // 75 °C
    0.37,   // 80 °C
    0.35,   // 85 °C
    0.33,   // 90 °C
    0.31,   // 95 °C
    0.3,    // 100 °C
};

// Loss coefficients K (head loss = K V²/2g) of pipe components: B. R. Munson, D. F. Young,
// T. H. Okiishi, Fundamentals of Fluid Mechanics, Table 8.2 "Loss coefficients for pipe
// components". The backward-flowing swing check valve, infinite there, is 1E10 here so that
// sums of losses stay finite numbers; 0.5 is the square-edged pipe entrance.
const double kFittingK[] = {
    0.3,           //  1 Elbow, Regular 90 degree,flanged
    1.5,           //  2 Elbow, Regular 90 degree,threaded
    0.2,           //  3 Elbow, long radius 90 degree,flanged
    0.7,           //  4 Elbow, long radius 90 degree,threaded
    0.2,           //  5 Elbow, long radius 45 degree,flanged
    0.4,           //  6 Elbow, regular 45 degree,threaded
    0.2,           //  7 Return bend, 180 degree, flanged
    1.5,           //  8 Return bend, 180 degree, threaded
    0.2,           //  9 Tee, line flow, flanged
    0.9,           // 10 Tee, line flow, threaded
    1,             // 11 Tee, branch flow, flanged
    2,             // 12 Tee, branch flow, threaded
    0.08,          // 13 Union, threaded
    10,            // 14 Globe valve, fully open
    2,             // 15 Angle valve, fully open
    0.15,          // 16 Gate valve, fully open
    0.26,          // 17 Gate valve, 1/4 closed
    2.1,           // 18 Gate valve, 1/2 closed
    17,            // 19 Gate valve, 3/4 closed
    2,             // 20 Swing check valve, forward flow
    10000000000,   // 21 Swing check valve, backward flow
    0.05,          // 22 Ball valve, fully open
    5.5,           // 23 Ball valve, 1/3 closed
    210,           // 24 Ball valve, 2/3 closed
    0.5,           // 25 Pipe entrance or exit
};

}  // namespace varkan::pipe_data

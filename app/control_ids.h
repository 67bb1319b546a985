#pragma once
// Control ids of the wizard window. The numbers are the window's own and also
// name the controls in the form model.

namespace ctl {

// Always shown
inline constexpr int kCaption = 1016;
inline constexpr int kStart = 1032;
inline constexpr int kLanguageRegion = 1011;
inline constexpr int kPrev = 1013;
inline constexpr int kNext = 1012;

// Page 0: "Specify Thread Size"
inline constexpr int kThreadType = 1000;
inline constexpr int kInternalExternal = 1006;
inline constexpr int kHand = 1005;
inline constexpr int kClass = 1001;
inline constexpr int kFitInternal = 1048;
inline constexpr int kFitExternal = 1054;
inline constexpr int kDiameterList = 1014;
inline constexpr int kCustomDiameter = 1055;
inline constexpr int kPitch = 1002;
inline constexpr int kLengthDepth = 1009;
inline constexpr int kDrillHole = 1010;

// Page 1: "Select Threadmill"
inline constexpr int kThreadmillList = 1017;

// Page 2: "Work Material"
inline constexpr int kMaterial = 1003;
inline constexpr int kCuttingSpeed = 1051;
inline constexpr int kFeedPerTooth = 1052;
inline constexpr int kHiddenSpeed = 1015;     // read-only, never shown
inline constexpr int kHiddenFeedRate = 1018;  // read-only, never shown
inline constexpr int kPassType = 1019;
inline constexpr int kClimbConventional = 1008;
inline constexpr int kPassCount = 1007;
inline constexpr int kPass1 = 1020;
inline constexpr int kPass1Percent = 1024;
inline constexpr int kPass2 = 1021;
inline constexpr int kPass2Percent = 1025;
inline constexpr int kPass3 = 1022;
inline constexpr int kPass3Percent = 1026;

// Page 3: "Format Output"
inline constexpr int kCncType = 1004;
inline constexpr int kUnit = 1027;
inline constexpr int kProgramName = 1028;
inline constexpr int kPositionHeading = 1038;
inline constexpr int kPositionX = 1029;
inline constexpr int kPositionY = 1030;
inline constexpr int kPositionZ = 1031;
inline constexpr int kToolNumber = 1035;
inline constexpr int kLengthOffset = 1036;
inline constexpr int kDiameterOffset = 1037;
inline constexpr int kRadiusCompensation = 1056;
inline constexpr int kCompensationValue = 1043;  // never shown
// Shown only on this page when the class cannot change the cut.
inline constexpr int kCompensationNote = 1057;

// Page 4: "NC Code"
inline constexpr int kNcCode = 1023;
inline constexpr int kSave = 1034;
inline constexpr int kCopy = 1033;
// What reading the posted program back found, under the program.
inline constexpr int kReadBackNote = 1058;

}  // namespace ctl

/*
 * Names the numbers that document reads and writes raise. DocumentMessage::report and numbered
 * turn such a number into its string-table text, so comparisons and raises go by name.
 */
#pragma once

// String-table numbers of the errors the document readers and writers report.
namespace DocumentError {
// Raised as a warning when a value does not fit; the read goes on.
inline constexpr int Overflow = 6;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int TypeMismatch = 13;
inline constexpr int PastEndOfFile = 62;
inline constexpr int FileAccess = 75;
// ReadSession::compile returns UnpairedBrackets for a bracket fault and IllegalCharacter for any
// other.
inline constexpr int UnpairedBrackets = 61102;
inline constexpr int IllegalCharacter = 61103;
inline constexpr int NotCurvistaFile = 64000;
inline constexpr int VersionTooHigh = 64001;
inline constexpr int UnknownOpenError = 64002;
inline constexpr int PlainModuleMissing = 64005;
inline constexpr int MarkupModuleMissing = 64006;
inline constexpr int EmbeddedInPlain = 64011;
inline constexpr int FunctionCountInvalid = 64030;
inline constexpr int ModuleCountInvalid = 64031;
inline constexpr int UnknownRecord = 64032;
inline constexpr int PolygonInvalid = 64033;
inline constexpr int ConicInvalid = 64034;
inline constexpr int Damaged = 64035;
inline constexpr int TooManyParameters = 64036;
inline constexpr int CustomFunctionInvalid = 64037;
inline constexpr int NotAModule = 64038;
inline constexpr int FileTooLarge = 64039;
inline constexpr int ExpressionTooLong = 64040;
inline constexpr int BadEncoding = 64041;
// AskContinue is asked when a body or expression in a document does not compile. CleanUpModule is
// a warning shown at most once per read, guarded by ReadSession::cleanUpShown.
inline constexpr int AskContinue = 64100;
inline constexpr int CleanUpModule = 64101;
// A warning, not a failure.
inline constexpr int NewerVersionNotice = 54001;
}  // namespace DocumentError

/*
 * Names every numbered program error as a constant and lists each one once in ErrorTable, together
 * with the constant's name and an example input that raises it. The constants and the table
 * entries appear in the same order, in ascending number, and no number is used twice, so FindError
 * finds at most one entry. The examples document the triggering inputs; nothing here raises the
 * errors.
 */
#pragma once

#include <string_view>

// Every numbered program error and message of the string table (resources/strings.txt),
// with one input that raises it. The numbers are part of what the user sees
// ("运行时错误 '64000':"), so they never change; the texts come from the string table.
namespace ErrorNumber {
// The small numbers are those raised by arithmetic and file access; Checked uses 5, 6 and 11.
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int FileNotFound = 53;
inline constexpr int PastEndOfFile = 62;
inline constexpr int FileAccess = 75;
// The 54xxx numbers are a notice and a question, not failures of reading.
inline constexpr int NewerVersionNotice = 54001;
inline constexpr int FileTypeQuestion = 54100;
// The 61xxx numbers come from checking user input, such as a line's coefficients or an
// expression's brackets and characters.
inline constexpr int AllCoefficientsZero = 61101;
inline constexpr int UnpairedBrackets = 61102;
inline constexpr int IllegalCharacter = 61103;
inline constexpr int SlantedConic = 62001;
// From here through 64041, the numbers belong to reading and writing documents and modules; the
// examples show .kr, .krx, .krm and .krmx inputs.
inline constexpr int NotCurvistaFile = 64000;
inline constexpr int VersionTooHigh = 64001;
inline constexpr int UnknownOpenError = 64002;
inline constexpr int PlainModuleMissing = 64005;
inline constexpr int MarkupModuleMissing = 64006;
inline constexpr int EmbeddedInPlain = 64011;
inline constexpr int ExportFailed = 64021;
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
// Raised when the settings store file cannot be written.
inline constexpr int SettingsNotSaved = 64050;
// 64100 and 64101 come with a question to the user rather than a plain failure, going by their
// names and examples.
inline constexpr int AskContinue = 64100;
inline constexpr int CleanUpModule = 64101;
// Raised when the startup module cannot be saved on closing.
inline constexpr int StartupModuleNotSaved = 64502;
}  // namespace ErrorNumber

// One row of ErrorTable: the number, the constant's name as text, and one input that raises it.
struct ErrorEntry {
    int number;
    // Spelled exactly like the ErrorNumber constant, so a row can be matched to its constant by
    // name.
    std::string_view name;     // the ErrorNumber constant
    std::string_view example;  // one input that raises it
};

// Keep one row per constant, in ascending number, when a number is added, so that the table stays
// complete and FindError stays unambiguous.
inline constexpr ErrorEntry ErrorTable[] = {
    {ErrorNumber::InvalidCall, "InvalidCall",
     "a conic whose standard form needs the square root of a negative number"},
    {ErrorNumber::Overflow, "Overflow", "<begin/1e400> in a .krx record"},
    {ErrorNumber::SubscriptOutOfRange, "SubscriptOutOfRange",
     "a number box whose code needs more than 1024 value stack slots"},
    {ErrorNumber::DivisionByZero, "DivisionByZero", "a conic conversion dividing 1 by 0"},
    {ErrorNumber::TypeMismatch, "TypeMismatch", "a .kr function count of \"3abc\""},
    {ErrorNumber::FileNotFound, "FileNotFound",
     "opening help when no help file is installed; reading a registry key that does not exist"},
    {ErrorNumber::PastEndOfFile, "PastEndOfFile", "a .kr file that ends after \"VQKR8\""},
    {ErrorNumber::FileAccess, "FileAccess", "a document that the user may not read"},
    {ErrorNumber::NewerVersionNotice, "NewerVersionNotice",
     "a .krx with <version/10> and <compatversion/9>"},
    {ErrorNumber::FileTypeQuestion, "FileTypeQuestion",
     "starting while another program opens .krx files"},
    {ErrorNumber::AllCoefficientsZero, "AllCoefficientsZero", "the line 0x+0y+1=0"},
    {ErrorNumber::UnpairedBrackets, "UnpairedBrackets", "\"y=sin[x\" in a .kr file"},
    {ErrorNumber::IllegalCharacter, "IllegalCharacter", "\"y=x+$\" in a .kr file"},
    {ErrorNumber::SlantedConic, "SlantedConic", "converting x^2+xy+y^2=1 to a standard form"},
    {ErrorNumber::NotCurvistaFile, "NotCurvistaFile", "a .kr file that starts with \"HELLO\""},
    {ErrorNumber::VersionTooHigh, "VersionTooHigh", "a .kr file that starts with \"VQKR9\""},
    {ErrorNumber::UnknownOpenError, "UnknownOpenError",
     "a document named on the command line that cannot be read"},
    {ErrorNumber::PlainModuleMissing, "PlainModuleMissing",
     "a .kr file whose second line names a missing .krm"},
    {ErrorNumber::MarkupModuleMissing, "MarkupModuleMissing", "<template/missing.krmx>"},
    {ErrorNumber::EmbeddedInPlain, "EmbeddedInPlain",
     "saving a document with embedded custom functions as .kr"},
    {ErrorNumber::ExportFailed, "ExportFailed", "exporting the picture into a missing folder"},
    {ErrorNumber::FunctionCountInvalid, "FunctionCountInvalid", "<count/129> in a .krx"},
    {ErrorNumber::ModuleCountInvalid, "ModuleCountInvalid", "<count/1025> in a .krmx"},
    {ErrorNumber::UnknownRecord, "UnknownRecord", "<def/z=x> in a .krx record"},
    {ErrorNumber::PolygonInvalid, "PolygonInvalid", "<def/Line,0,0,1> in a .krx record"},
    {ErrorNumber::ConicInvalid, "ConicInvalid", "<def/QC,1,2> in a .krx record"},
    {ErrorNumber::Damaged, "Damaged", "<count/2> in a .krx that holds one <func>"},
    {ErrorNumber::TooManyParameters, "TooManyParameters", "f[x,y,z,w]=x in a .krm"},
    {ErrorNumber::CustomFunctionInvalid, "CustomFunctionInvalid", "a .krm line without \"=\""},
    {ErrorNumber::NotAModule, "NotAModule", "a .krx document read as the startup module"},
    {ErrorNumber::FileTooLarge, "FileTooLarge", "a 17 MB document"},
    {ErrorNumber::ExpressionTooLong, "ExpressionTooLong", "a .kr expression of 70000 characters"},
    {ErrorNumber::BadEncoding, "BadEncoding", "a .krx with a byte 0xFF after <KR>"},
    {ErrorNumber::SettingsNotSaved, "SettingsNotSaved",
     "saving the settings when the store file cannot be written"},
    {ErrorNumber::AskContinue, "AskContinue", "<def/y=x+$> in a .krx document"},
    {ErrorNumber::CleanUpModule, "CleanUpModule", "<def/x+$> in the startup module"},
    {ErrorNumber::StartupModuleNotSaved, "StartupModuleNotSaved",
     "closing when the startup module's folder is read-only"},
};

// The entry of a number, or nullptr.
const ErrorEntry* FindError(int number);

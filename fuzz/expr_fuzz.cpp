// Any text through the bracket check, the compiler, the loader and both evaluators: no
// crash, no hang, and the block evaluator agrees with the reference to the bit. The same
// bytes are also loaded directly as a code text, as a damaged document could hand it over.

#include "expr/compiler.h"
#include "expr/program.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Even first byte: the rest are raw UTF-16 units (unpaired surrogates included); odd: UTF-8.
QString textOf(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return QString();
    if (data[0] % 2 == 0)
        return QString(reinterpret_cast<const QChar*>(data + 1), qsizetype((size - 1) / 2));
    return QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
}

void checkAgreement(const expr::Program& program, const QString& code) {
    if (code.contains(QStringLiteral("rnd"))) return;
    static const double xs[] = {0.0, -1.5, 2.0, 1e300, -7.25, 0.5};
    double block[6];
    program.evaluateBlock(xs, block, 6, 1.5);
    for (int i = 0; i < 6; ++i) {
        const double reference = program.evaluate(xs[i], 1.5);
        if (std::memcmp(&reference, &block[i], sizeof reference) != 0) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const QString text = textOf(data, size);

    expr::CompilerState state;
    state.VariableNames = {QStringLiteral("x")};
    QString code;
    if (expr::CheckAndCompile(text, code, state) == 0)
        checkAgreement(expr::Program::fromCode(code), code);

    QString direct;
    expr::CompileExpression(text, direct, state);  // without the bracket check first

    checkAgreement(expr::Program::fromCode(text), text);
    return 0;
}

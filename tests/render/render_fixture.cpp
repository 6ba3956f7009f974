/*
 * Builds function records for the render tests and sets up the fixture's view. RecordFromText
 * parses definition text with a compiler that knows one variable and throws when it fails, but
 * stores polygon and conic codes as they are; add fills the table from slot 1 upwards.
 */
#include "render_fixture.h"

#include "core/program_error.h"
#include "document/record_builder.h"
#include "expr/compiler.h"

FunctionRecord RecordFromText(const QString& text) {
    FunctionRecord record;
    // Each expression compiles knowing only the one variable the parser passes in; a nonzero
    // result throws a ProgramError naming the expression.
    const auto compile = [](const QString& expression, const QString& variable) {
        expr::CompilerState state;
        state.VariableNames = {variable};
        QString code;
        if (expr::CheckAndCompile(expression, code, state) != 0)
            throw ProgramError(0,
                               QStringLiteral("test expression does not compile: ") + expression);
        return code;
    };
    record.Colour = CurveColour;
    // Polygons and conics as the renderer reads them, with or without their flags.
    if (text.startsWith(u"Line,") || text.startsWith(u'Q')) {
        record.Code = record.Definition = text;
        // Coordinate pairs less one, the number of sides: "Line,0,0,1,0,1,1,0,0," has 9 commas, 9
        // / 2 - 1 = 3.
        record.TokenCount = int(text.count(u',')) / 2 - 1;
        return record;
    }
    SetRecordFromDocumentText(record, text, DisplayLetters(), compile);
    // Set again after parsing so the record ends in CurveColour whatever the text held.
    record.Colour = CurveColour;
    return record;
}

RenderFixture::RenderFixture() {
    settings.CentreX = 0;
    settings.CentreY = 0;
    // At 15 twips a pixel, 600 twips a unit is 40 pixels a unit on both axes.
    settings.GridSize = 600;
    settings.GridSizeY = 600;
}

int RenderFixture::add(const FunctionRecord& record) {
    // Pre-increment fills slots from 1, and FunctionCount stays the highest slot in use.
    table[++table.FunctionCount] = record;
    return table.FunctionCount;
}

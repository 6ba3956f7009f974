#pragma once

#include "document/function_table.h"
#include "render/recording_surface.h"
#include "render/renderer.h"
#include "render/status_sink.h"
#include "settings/settings_record.h"

#include <QString>
#include <QStringList>

#include <vector>

// A record from a document's definition text ("y=x^2", "C;t;cos[t];sin[t]"), or with the
// Code of a polygon or conic ("Line,0,0,1,1,", "QC,1,2,3"), visible, drawn as lines, open
// range, colour 255.
FunctionRecord RecordFromText(const QString& text);

// Keeps every status text.
class RecordingStatus : public StatusSink {
public:
    void showStatus(const QString& text) override { texts.append(text); }
    QStringList texts;
};

// A renderer on a 640 x 480 recording surface with the default settings and the view of
// a reset (origin at the centre, 600 twips per unit: 40 pixels, x in [-8, 8], y in
// [-6, 6]).
struct RenderFixture {
    RenderFixture();

    // Appends a record; returns its slot.
    int add(const FunctionRecord& record);
    int add(const QString& text) { return add(RecordFromText(text)); }
    void init() { renderer.Init(); }

    // The segments and points of one colour.
    std::vector<RecordingSurface::Primitive> lines(int colour) const {
        return surface.ofKind(RecordingSurface::Kind::Line, colour);
    }
    std::vector<RecordingSurface::Primitive> points(int colour) const {
        return surface.ofKind(RecordingSurface::Kind::Point, colour);
    }

    SettingsRecord settings;
    FunctionTable table;
    RecordingSurface surface{QSize(640, 480)};
    RecordingStatus status;
    Renderer renderer{settings, table, surface, status};
};

// Colours the frame uses in the fixture's settings, apart from the curves' 255.
inline constexpr int CurveColour = 255;

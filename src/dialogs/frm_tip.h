#pragma once

#include "platform/tips.h"

#include <QDialog>

class QCheckBox;
class QLabel;
struct SettingsRecord;

// "日积月累": one tip at a time in lblTipText, "上一条" (cmdPrevTip) and "下一条" (cmdNextTip)
// stepping with wrap-around, and "在启动时显示提示(&S)" (chkLoadTipsAtStartup), which shows
// the record's ShowTipsAtStartup and stores each change at once. On construction the tips
// come from TIPOFDAY.TXT in the folder given (AppFolder in the program); when they cannot be
// read the label says how to make the file.
class frmTip : public QDialog {
public:
    frmTip(SettingsRecord& settings, const QString& appFolder, QWidget* parent = nullptr);

    // Appends the file's tips and shows the next one; false (and no change) when the file
    // cannot be read.
    bool LoadTips(const QString& path);
    void Step(int by);
    const TipCycle& tips() const { return m_tips; }

private:
    void DisplayCurrentTip();
    void chkLoadTipsAtStartup_Toggled(bool checked);

    SettingsRecord& m_settings;
    TipCycle m_tips;
    QLabel* m_text = nullptr;
    QCheckBox* m_startup = nullptr;
};

// The first activation's step: the tip dialog, modally, when ShowTipsAtStartup is 1.
void ShowStartupTips(SettingsRecord& settings, const QString& appFolder, QWidget* parent);

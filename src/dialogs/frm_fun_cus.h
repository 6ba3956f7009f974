#pragma once

#include "document/document_io.h"
#include "document/module_slots.h"

#include <QDialog>

#include <functional>

class GreekLetterTarget;
class QAction;
class QButtonGroup;
class QLineEdit;
class QListWidget;
class QPushButton;

// "自定义函数": the editor of the custom function modules. The option buttons optFileSys_0,
// optFileSys_1, optFileCus_0 and optFileCus_1 show the system module (read-only: add,
// modify, delete and the Greek letter button are disabled), the startup module, the module
// embedded in the document and the external module. The boxes read name [ letters ]= body;
// add and modify store through AddFunc, which shows every refusal. The file menu creates,
// opens and saves the external module.
//
// Works directly on the application's table and module slots in the context. When a module
// changed, closing the dialog compiles the expression records again (stopping at the first
// that no longer compiles, with a message) and then calls redrawAll.
class frmFunCus : public QDialog {
public:
    explicit frmFunCus(DocumentContext& context, std::function<void()> redrawAll = {},
                       QWidget* parent = nullptr);

    // Every way of closing (the close button, Escape, the window's own button) ends here.
    void done(int result) override;

private:
    void showModule(int module);
    void lstFunc_Click(int row);
    void runAddFunc(int editMode);
    void cmdDelete_Click();
    void mnFileNew_Click();
    void mnFileOpen_Click();
    void mnFileSave_Click();
    // The module save dialog and the write; false when cancelled or refused.
    bool saveExternalModuleAs();
    // Asks whether to save a changed module first; false when the command should stop.
    bool offerToSave(const QString& question);
    QList<CustomFunction>& functions();

    DocumentContext& m_context;
    std::function<void()> m_redrawAll;
    int m_module = SystemModule;
    int m_selected = 0;      // the editor's selected line, 1-based; 0 for none
    bool m_changed = false;  // a module changed while the editor was open

    QButtonGroup* m_modules = nullptr;
    QListWidget* m_list = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_letters = nullptr;
    QLineEdit* m_body = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_modify = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_addElla = nullptr;
    GreekLetterTarget* m_greekTarget = nullptr;
};

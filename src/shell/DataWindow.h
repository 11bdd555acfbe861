#pragma once

#include "shell/Checks.h"
#include "shell/FileFields.h"
#include "shell/Window.h"

namespace tremio {

/// Where a problem is typed, checked, saved and loaded.
class DataWindow : public Window {
public:
    std::string title() const { return titleBox_->value(); }

protected:
    DataWindow(Navigator& navigator, const Frame& frame);

    /// Creates the box of the problem's title, which every data window has.
    TextBox* makeTitleBox(const QString& name, const QString& text);
    /// The title box under its caption.
    Item titleField(const QString& captionName) { return titleFieldUnder(titleCaption(captionName)); }
    Item titleFieldUnder(Label* caption) { return grow(field(caption, titleBox_)); }
    Label* titleCaption(const QString& name) { return label(name, "TÍTULO DEL PROBLEMA"); }

    virtual void nuevo_Click() = 0;
    virtual void Resolver_Click() = 0;
    /// Names the problem file's values in their order. It must not change the window itself.
    virtual void describeFile(FileFields& file) = 0;

    /// Whether all the checks passed. If not, shows the first fault's message, which leaves the focus on its control.
    bool accept(const Checks& checks);

private:
    void abrir_Click();
    void guardar_Click();

    TextBox* titleBox_ = nullptr;
};

}  // namespace tremio

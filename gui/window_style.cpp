#include "gui/window_style.h"

#include <QFontInfo>
#include <QFontMetrics>

#include "gui/language_resources.h"

QFont dialogFont(const std::string& languageCode) {
  QFont font;
  font.setFamilies(familiesForLanguage({"MS Shell Dlg", "Tahoma", "DejaVu Sans", "Liberation Sans"},
                                       languageCode));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  return font;
}

DialogBase dialogBaseOf(const QFont& font) {
  const QFontMetrics metrics(font);
  DialogBase base;
  base.charWidth = dialogCharWidth(
      metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  base.charHeight = metrics.height();
  return base;
}

QFont headingFont(const QFont& font) {
  QFont heading = font;
  heading.setBold(true);
  heading.setPixelSize(captionFontHeight(QFontInfo(font).pixelSize()));
  return heading;
}

QString windowStyleSheet() {
  return QStringLiteral(
      "#wizard > QLabel { color: rgb(255,255,255); background-color: rgb(20,83,164); }"
      "#wizard > QPushButton { color: rgb(255,255,255); background-color: rgb(20,83,164);"
      " border: 1px solid rgb(192,192,192); padding: 1px 4px; }"
      "#wizard > QPushButton:hover { background-color: rgb(40,103,184); }"
      "#wizard > QPushButton:pressed { background-color: rgb(15,63,122); }"
      "#wizard > QPushButton:disabled { color: rgb(140,165,200); border-color: rgb(90,120,170); }"
      // The control with the keyboard focus wears a thick amber frame, plain against the
      // blue and the white fields alike. Lists and fields draw their own thin frame in
      // either state, so that the focus changes only the frame; the thicker border takes
      // its width from the padding, and nothing inside moves.
      "#wizard > QComboBox, #wizard > QLineEdit { border: 1px solid rgb(122,138,153);"
      " background-color: rgb(255,255,255); padding: 1px 2px; }"
      "#wizard > QTreeWidget, #wizard > QPlainTextEdit { border: 2px solid rgb(122,138,153); }"
      // A list opens below its field (above it where the screen ends), as a drop-down list
      // does on the desktops machinists know. The style's own popup would put the chosen
      // entry over the field instead, which for an entry far down a long list lifts the
      // whole list to the top of the screen; and the chosen entry, highlighted in the
      // field's white, would not show.
      "#wizard > QComboBox { combobox-popup: 0; }"
      "#wizard > QComboBox QAbstractItemView { background-color: rgb(255,255,255);"
      " color: rgb(0,0,0); selection-background-color: rgb(20,83,164);"
      " selection-color: rgb(255,255,255); }"
      "#wizard > QLineEdit:disabled { background-color: rgb(230,230,230); }"
      "#wizard > QPushButton:focus { border: 2px solid rgb(255,176,0); padding: 0px 3px; }"
      "#wizard > QComboBox:focus, #wizard > QLineEdit:focus { border: 2px solid rgb(255,176,0);"
      " padding: 0px 1px; }"
      "#wizard > QTreeWidget:focus, #wizard > QPlainTextEdit:focus {"
      " border: 2px solid rgb(255,176,0); }");
}

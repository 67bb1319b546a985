#include "gui/window_position_sync.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <memory>

void syncWithServerPosition(QWidget& window) {
  // The offscreen platform may answer for X11 too, without a connection to a server.
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.isVisible() ||
      !window.isWindow()) {
    return;
  }
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) {
    return;
  }
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
  if (screen == nullptr) {
    return;
  }
  const auto id = static_cast<xcb_window_t>(window.winId());
  const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
      xcb_translate_coordinates_reply(
          connection, xcb_translate_coordinates(connection, id, screen->root, 0, 0), nullptr),
      &std::free);
  if (!origin) {
    return;
  }
  // The position of the window's contents; this window has no frame of its own.
  const QPoint onServer(origin->dst_x, origin->dst_y);
  // The belief to correct is the platform window's, which may differ from the widget's
  // own idea of where it was moved to: set it through the window handle.
  QWindow* handle = window.windowHandle();
  if (handle != nullptr && handle->mapToGlobal(QPoint(0, 0)) != onServer) {
    handle->setPosition(onServer);
  }
}

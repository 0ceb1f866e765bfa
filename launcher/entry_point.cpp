#include "entry_point.hpp"

#include <exception>

#include "light_bar_menu.hpp"
#include "program_end.hpp"
#include "routines.hpp"
#include "text_window.hpp"
#include "texts.hpp"

namespace launcher {

Outcome entry_point(textui::Backend& backend, sys::FileSystem& files, sys::CommandInterpreter& interpreter) {
  // Whatever went wrong, the launcher ends as it always does, with the
  // layers tidied up on the way here; an unexpected error leaves a trace.
  const auto stopped = [](std::string_view what) {
    std::string line(texts::kInternalError);
    line += what;
    return Outcome{0, line};
  };
  try {
    textui::TextWindow window(backend);
    textui::LightBarMenu menu(window);
    Platform platform{window, menu, files, interpreter};
    MAIN(platform);
  } catch (const program::End& end) {
    return Outcome{end.status, std::nullopt};
  } catch (const std::exception& e) {
    return stopped(cp852::from_utf8(e.what()));
  } catch (...) {
    return stopped("?");
  }
  return Outcome{};
}

}  // namespace launcher

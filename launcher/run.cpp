#include "run.hpp"

#include "light_bar_menu.hpp"
#include "program_end.hpp"
#include "routines.hpp"
#include "text_window.hpp"

namespace launcher {

int run(textui::Backend& backend, sys::FileSystem& files, sys::CommandInterpreter& interpreter) {
  try {
    textui::TextWindow window(backend);
    textui::LightBarMenu menu(window);
    Platform platform{window, menu, files, interpreter};
    MAIN(platform);
  } catch (const program::End& end) {
    return end.status;
  } catch (...) {
    // Whatever went wrong, the launcher ends as it always does; the layers
    // have tidied up on the way here.
  }
  return 0;
}

}  // namespace launcher

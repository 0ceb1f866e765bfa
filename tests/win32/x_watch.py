"""Watches an X window from outside, the way the X server sees it: moves and
resizes (ConfigureNotify), the input focus (FocusIn) and drawing (DAMAGE
rectangles), until the window is destroyed or the watch stops. For the
end-to-end tests: what launcher.exe does to its window, told apart from what
it does not do."""

import ctypes
import threading
import time

_X = ctypes.CDLL("libX11.so.6")
_DAMAGE = ctypes.CDLL("libXdamage.so.1")

_FOCUS_IN = 9
_DESTROY_NOTIFY = 17
_CONFIGURE_NOTIFY = 22
_FOCUS_CHANGE_MASK = 1 << 21
_STRUCTURE_NOTIFY_MASK = 1 << 17
_REPORT_RAW_RECTANGLES = 0

_X.XOpenDisplay.restype = ctypes.c_void_p
_X.XOpenDisplay.argtypes = [ctypes.c_char_p]
_X.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
_X.XPending.argtypes = [ctypes.c_void_p]
_X.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
_X.XFlush.argtypes = [ctypes.c_void_p]
_X.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_X.XCloseDisplay.argtypes = [ctypes.c_void_p]
_DAMAGE.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
_DAMAGE.XDamageCreate.restype = ctypes.c_ulong
_DAMAGE.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]


class _DamageNotify(ctypes.Structure):
    """XDamageNotifyEvent: the damaged area is `area`, in the window's own
    coordinates."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong),
                ("level", ctypes.c_int), ("more", ctypes.c_int), ("timestamp", ctypes.c_ulong),
                ("area_x", ctypes.c_short), ("area_y", ctypes.c_short), ("area_w", ctypes.c_ushort),
                ("area_h", ctypes.c_ushort)]


class Watch:
    """Records (kind, detail) for the window `wid` on `display`: "configure",
    "focus", "damage" (with its x, y, w, h) and "destroy". The server reports
    the whole window as damaged when the watch begins: mark() forgets what
    came so far."""

    def __init__(self, display, wid):
        self.events = []
        self._stop = threading.Event()
        self._dpy = _X.XOpenDisplay(display.encode())
        if not self._dpy:
            raise RuntimeError(f"cannot open X display {display}")
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not _DAMAGE.XDamageQueryExtension(self._dpy, ctypes.byref(event_base), ctypes.byref(error_base)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self._damage_notify = event_base.value
        self._wid = int(wid)
        _X.XSelectInput(self._dpy, self._wid, _STRUCTURE_NOTIFY_MASK | _FOCUS_CHANGE_MASK)
        _DAMAGE.XDamageCreate(self._dpy, self._wid, _REPORT_RAW_RECTANGLES)
        _X.XSync(self._dpy, 0)
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def _run(self):
        event = ctypes.create_string_buffer(192)  # sizeof(XEvent)
        while not self._stop.is_set():
            if not _X.XPending(self._dpy):
                time.sleep(0.005)
                continue
            _X.XNextEvent(self._dpy, event)
            kind = ctypes.c_int.from_buffer(event).value
            if kind == self._damage_notify:
                d = _DamageNotify.from_buffer(event)
                self.events.append(("damage", (d.area_x, d.area_y, d.area_w, d.area_h)))
            elif kind == _CONFIGURE_NOTIFY:
                self.events.append(("configure", None))
            elif kind == _FOCUS_IN:
                self.events.append(("focus", None))
            elif kind == _DESTROY_NOTIFY:
                self.events.append(("destroy", None))
                return

    def mark(self, settle=0.3):
        """Forgets the events so far, once they have arrived."""
        time.sleep(settle)
        self.events.clear()

    def stop(self, timeout=10):
        """Waits until the window is destroyed (or `timeout`) and gives the
        events."""
        self._thread.join(timeout)
        self._stop.set()
        self._thread.join()
        _X.XCloseDisplay(self._dpy)
        return list(self.events)

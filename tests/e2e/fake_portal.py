#!/usr/bin/python3
"""A desktop portal of the tests' own, on a private session bus: it owns the portal's name and
answers org.freedesktop.portal.Screenshot.PickColor, one way per call, as the arguments say:

  fake_portal.py MODE...   each MODE one of
    pick:R,G,B   the request answers with the colour (three numbers from 0 to 1)
    cancel       the request answers that the user cancelled
    refuse       the request answers that the portal could not pick
    silent       the call itself is never answered

Calls beyond the list are silent. Each call is printed ("PickColor MODE") as it arrives, and
"ready" once the name is owned."""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

PORTAL = "org.freedesktop.portal.Desktop"


class Request(dbus.service.Object):
    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, response, results):
        pass


class Screenshot(dbus.service.Object):
    def __init__(self, bus, modes):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.bus = bus
        self.modes = list(modes)

    @dbus.service.method("org.freedesktop.portal.Screenshot", in_signature="sa{sv}",
                         out_signature="o", sender_keyword="sender",
                         async_callbacks=("reply", "error"))
    def PickColor(self, parent_window, options, sender, reply, error):
        mode = self.modes.pop(0) if self.modes else "silent"
        print("PickColor", mode, flush=True)
        if mode == "silent":
            return
        token = str(options.get("handle_token", "t"))
        path = "/org/freedesktop/portal/desktop/request/%s/%s" % (
            sender[1:].replace(".", "_"), token)
        request = Request(self.bus, path)
        reply(dbus.ObjectPath(path))

        def respond():
            if mode == "cancel":
                request.Response(dbus.UInt32(1), {})
            elif mode == "refuse":
                request.Response(dbus.UInt32(2), {})
            else:
                red, green, blue = (float(v) for v in mode.split(":", 1)[1].split(","))
                colour = dbus.Struct((red, green, blue), signature="ddd")
                request.Response(dbus.UInt32(0), {"color": colour})
            request.remove_from_connection()
            return False

        # As a real portal, the answer comes after the call's reply, once the user has picked.
        GLib.timeout_add(200, respond)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Screenshot(bus, sys.argv[1:])
    name = dbus.service.BusName(PORTAL, bus)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del portal, name


if __name__ == "__main__":
    main()

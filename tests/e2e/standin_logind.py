#!/usr/bin/python3
"""A stand-in for the system's login manager on the tests' private system bus: it answers
the calls the program makes to power off, restart, end or lock the session, does none of
them, and writes each call's name to the file given, one a line."""
import sys

from gi.repository import Gio, GLib

LOG = sys.argv[1]

INTERFACES = """
<node>
  <interface name="org.freedesktop.login1.Manager">
    <method name="PowerOff"><arg type="b" direction="in"/></method>
    <method name="Reboot"><arg type="b" direction="in"/></method>
    <method name="PowerOffWithFlags"><arg type="t" direction="in"/></method>
    <method name="RebootWithFlags"><arg type="t" direction="in"/></method>
  </interface>
  <interface name="org.freedesktop.login1.Session">
    <method name="Terminate"/>
    <method name="Lock"/>
  </interface>
</node>
"""


def record(connection, sender, path, interface, method, parameters, invocation):
    with open(LOG, "a", encoding="utf-8") as log:
        log.write(f"{method}\n")
    invocation.return_value(None)


def acquired(connection, name):
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACES)
    connection.register_object("/org/freedesktop/login1", node.interfaces[0], record, None, None)
    connection.register_object("/org/freedesktop/login1/session/auto", node.interfaces[1], record, None, None)


def named(connection, name):
    open(LOG + ".ready", "w").close()


open(LOG, "a").close()
Gio.bus_own_name(Gio.BusType.SYSTEM, "org.freedesktop.login1", Gio.BusNameOwnerFlags.NONE, acquired, named, None)
GLib.MainLoop().run()

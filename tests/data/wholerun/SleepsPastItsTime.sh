#!/bin/sh
# A test executable that hangs: the whole run stops it on its own timeout.
exec sleep 60

#pragma once

namespace orv {

// Ends the process with status once the program has ended everything of its
// own, without running the libraries' static destructors.
//
// Qt Multimedia (6.4) ends its PulseAudio engines from static destructors:
// they disconnect from the sound server without taking their main loop's
// lock while the loop's thread still reads the server's replies (to the last
// sound's end, to a device's change: the server may send such at any moment),
// and the two threads then free the same connection. The program crashed so
// after main, now and then, when it ended soon after a sound. Nothing that
// can be done while the application lives makes those threads stop, so the
// process ends before the libraries' teardown instead; the system frees what
// they hold. Standard output is flushed first, and a build with the leak
// checker checks for leaks as its exit would have.
[[noreturn]] void endWithoutStaticTeardown(int status);

} // namespace orv

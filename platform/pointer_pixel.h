#pragma once

namespace platform {

// The picture pixel shown on the device pixel under the pointer, along one axis. `position` is
// where the pointer stands in the picture's logical pixels, exactly: on a screen scaled by
// `devicePixelRatio` that is the corner of a device pixel, and a logical pixel spans 1.25, 1.5
// or 2 device pixels. Qt draws a scaled picture by taking, for each device pixel, the picture
// pixel under its middle; a middle that falls on the border between two picture pixels takes the
// one before it. The pixel under the pointer is the one its device pixel shows.
int PixelUnderPointer(double position, double devicePixelRatio);

}  // namespace platform

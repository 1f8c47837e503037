// What the platform under the show needs from the GL layer besides the GL calls themselves.
#pragma once

namespace fixedgl {

// Draws the vertices sent and not yet drawn. The layer draws them only when the state they are
// drawn with changes, so a frame must be flushed before it is shown or read back.
void Flush();

}  // namespace fixedgl

// What the platform under the show needs from the GL layer besides the GL calls themselves.
#pragma once

namespace fixedgl {

// Draws the vertices sent and not yet drawn. The layer draws them only when the state they are
// drawn with changes, so a frame must be flushed before it is shown or read back.
void Flush();

// After the context was lost and given back (a browser's webglcontextrestored): makes the
// layer's programs, buffers and display lists' copies again on it and hands it the state the
// layer keeps. What was sent to the lost context is not drawn. The textures went with the lost
// context: whoever made them makes them again, with the new context's names. Null when all is
// made again, else why not (the context refused the programs).
const char* Restore();

}  // namespace fixedgl

// Doubling until the texels are as fine as at 600 lines or the driver's limit is reached.
#include "programs/capture/caption_scale.h"

#include "facts/show_facts.h"
#include "generators/pictures/caption_pictures.h"

int SharpCaptionScale(int pictureHeight, int largestTextureSide)
{
    int scale = 1;
    while (scale * showHeight < pictureHeight &&
           2 * scale * captionPictureSize <= largestTextureSide)
        scale *= 2;
    return scale;
}

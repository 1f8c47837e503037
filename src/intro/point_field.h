// The backdrop band of grey points, the first layer of every frame.
#pragma once

// Draws 17 rows of 81 points whose grey follows the music level; leaves depth testing off.
// pixelScale sizes the points for a picture that many times the show's window height.
void DrawPointField(float t, float level, float pixelScale);

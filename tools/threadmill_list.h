#pragma once
// The list of catalogue threadmills that can cut the thread of the first page.

#include "tools/tool_page.h"

// Rebuilds the list: the threadmills available in the region that fit the
// thread's type, pitch, size, hand, side and length, one row per distinct
// threadmill, the largest cutting diameter first. The previous (or, once, the
// pending) threadmill stays selected when it is listed again, else the first
// row; the selected row becomes the wizard's threadmill.
void fillThreadmillList(const ToolPage& page);

// The list reported a changed row: shows the pictures of the selected one.
void threadmillRowChanged(const ToolPage& page);

// Remembers the pictures that the banner area shows for a threadmill.
void showThreadmillPictures(ThreadmillPictures& pictures, int typePicture, int detailPicture);

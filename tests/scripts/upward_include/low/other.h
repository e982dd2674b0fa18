// A header of the lower layer's own folder.
#pragma once

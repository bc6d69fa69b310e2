#include <brask/Brask.h>

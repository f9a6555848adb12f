#include "menus/HelloWorld.h"

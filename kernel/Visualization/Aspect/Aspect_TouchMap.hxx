#ifndef Aspect_TouchMap_HeaderFile
#define Aspect_TouchMap_HeaderFile

#include <Aspect_Touch.hxx>
#include <NCollection_IndexedDataMap.hxx>

//! The fingers down, by the identifier the window system gives them, in the
//! order they went down.
typedef NCollection_IndexedDataMap<Standard_Size, Aspect_Touch> Aspect_TouchMap;

#endif

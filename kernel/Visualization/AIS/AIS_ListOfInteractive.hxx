#ifndef AIS_ListOfInteractive_HeaderFile
#define AIS_ListOfInteractive_HeaderFile

#include <NCollection_List.hxx>
#include <Standard_Handle.hxx>

class AIS_InteractiveObject;

typedef NCollection_List<quorvane::handle<AIS_InteractiveObject>> AIS_ListOfInteractive;
typedef AIS_ListOfInteractive::Iterator AIS_ListIteratorOfListOfInteractive;

#endif

#ifndef JtData_DeferredObject_HeaderFile
#define JtData_DeferredObject_HeaderFile

#include "JtData_Array.h"
#include "JtData_Object.h"

//! A reference read from a file before its object exists: the object id,
//! replaced by the object once the segment is read (and made again from the
//! id map when a reference is written).
class JtData_DeferredObject : public JtData_Object
{
  QRV_DEFINE_RTTI(JtData_DeferredObject, JtData_Object)
public:
  typedef quorvane::handle<JtData_Object> Handle;
  typedef JtData_Array<Handle, int> HandleArray;

  explicit JtData_DeferredObject(int theId = 0) : myId(theId) {}
  int Id() const { return myId; }

  //! One id into a new placeholder.
  static bool Read(JtData_Reader& theReader, Handle& theObject);
  //! A count and that many ids; a negative count fails.
  static bool ReadVec(JtData_Reader& theReader, HandleArray& theObjects);
  //! Replaces a placeholder whose id theObjects holds by its object.
  static void Resolve(Handle& theObject, const IdObjects& theObjects);
  static void ResolveVec(HandleArray& theObjects, const IdObjects& theIds);
  //! Replaces an object by a placeholder of its id; false when theIds lacks it.
  static bool Dissolve(Handle& theObject, const ObjectIds& theIds);
  static bool DissolveVec(HandleArray& theObjects, const ObjectIds& theIds);
  //! Writes a placeholder's id; false for anything else.
  static bool Write(JtData_Writer& theWriter, const Handle& theObject);
  static bool WriteVec(JtData_Writer& theWriter, const HandleArray& theObjects);

private:
  int myId;
};

#endif

#ifndef AcisEnt_Pointer_HeaderFile
#define AcisEnt_Pointer_HeaderFile

#include <AcisEnt_Reader.h>

//! A pointer field: the index read from or written to the record, -1 for
//! none, and the typed handle that the index resolves to. The index stays
//! when the handle is set.
template <class T>
struct AcisEnt_Pointer
{
  int Index = -1;
  quorvane::handle<T> Target;

  //! False when the index names no record of the target class.
  bool Resolve(const AcisEnt_AcisObject::RecordMap& theRecords, int theOffset)
  {
    return AcisEnt_Reader::SetPointer(theRecords, theOffset, Index, Target);
  }
  //! The index of the target's number; an index that never resolved stays.
  void Reference()
  {
    if (!Target.IsNull())
      Index = AcisEnt_DataConv::GetReference(Target);
  }
  void Release() { Target.Nullify(); }
};

#endif

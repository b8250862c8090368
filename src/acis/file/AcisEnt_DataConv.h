#ifndef AcisEnt_DataConv_HeaderFile
#define AcisEnt_DataConv_HeaderFile

#include "AcisEnt_SaveFileInfo.h"

class AcisEnt_AcisObject;

//! What the record reader and writer share: the header of the block, whose
//! version gates every field.
class AcisEnt_DataConv
{
public:
  explicit AcisEnt_DataConv(const quorvane::handle<AcisEnt_SaveFileInfo>& theHeader) : myHeader(theHeader) {}

  int Version() const { return myHeader->Version(); }
  bool IsSat() const { return myHeader->IsText(); }
  const quorvane::handle<AcisEnt_SaveFileInfo>& Header() const { return myHeader; }

  //! The sequence number of theObject, -1 for none.
  static int GetReference(const quorvane::handle<AcisEnt_AcisObject>& theObject);

protected:
  quorvane::handle<AcisEnt_SaveFileInfo> myHeader;
};

#endif

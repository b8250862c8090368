#ifndef AcisEnt_SubTransObject_HeaderFile
#define AcisEnt_SubTransObject_HeaderFile

#include "AcisEnt_AcisObject.h"

//! The base of the subtypes nested between braces inside a record.
class AcisEnt_SubTransObject : public AcisEnt_AcisObject
{
  QRV_DEFINE_RTTI(AcisEnt_SubTransObject, AcisEnt_AcisObject)
public:
  AcisEnt_SubTransObject() { setObjectType(AcisAbs_SubTrans); }

  bool SetData(AcisEnt_Reader& theReader) override;
  void GetData(AcisEnt_Writer& /*theWriter*/) const override {}
  virtual void SetSubtypeName(const char* /*theName*/) {}
};

#endif

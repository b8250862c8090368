#ifndef AcisAttr_AttribAdesk_HeaderFile
#define AcisAttr_AttribAdesk_HeaderFile

#include "AcisEnt_Attrib.h"

//! The grouping class of the drawing-program colour attributes.
class AcisAttr_AttribAdesk : public AcisEnt_Attrib
{
  QRV_DEFINE_RTTI(AcisAttr_AttribAdesk, AcisEnt_Attrib)
public:
  AcisAttr_AttribAdesk() { setObjectType(AcisAbs_AttribAdesk); }

  static const char* SatId() { return "adesk-attrib"; }

  void GetData(AcisEnt_Writer& theWriter) const override;
  TCollection_AsciiString KeyWord() const override { return SatId(); }
};

#endif

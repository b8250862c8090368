#ifndef TDF_DeltaOnForget_HeaderFile
#define TDF_DeltaOnForget_HeaderFile

#include <TDF_AttributeDelta.hxx>

//! The attribute was forgotten; undoing resumes it.
class TDF_DeltaOnForget : public TDF_AttributeDelta
{
  QRV_DEFINE_RTTI(TDF_DeltaOnForget, TDF_AttributeDelta)
public:
  explicit TDF_DeltaOnForget(const quorvane::handle<TDF_Attribute>& theAttribute)
  : TDF_AttributeDelta(theAttribute) {}

  void Apply() override;
};

#endif

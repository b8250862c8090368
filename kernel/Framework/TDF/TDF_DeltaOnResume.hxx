#ifndef TDF_DeltaOnResume_HeaderFile
#define TDF_DeltaOnResume_HeaderFile

#include <TDF_AttributeDelta.hxx>

//! The attribute was resumed; undoing forgets it again.
class TDF_DeltaOnResume : public TDF_AttributeDelta
{
  QRV_DEFINE_RTTI(TDF_DeltaOnResume, TDF_AttributeDelta)
public:
  explicit TDF_DeltaOnResume(const quorvane::handle<TDF_Attribute>& theAttribute)
  : TDF_AttributeDelta(theAttribute) {}

  void Apply() override;
};

#endif

#ifndef TDF_DeltaOnAddition_HeaderFile
#define TDF_DeltaOnAddition_HeaderFile

#include <TDF_AttributeDelta.hxx>

//! The attribute was added; undoing forgets it.
class TDF_DeltaOnAddition : public TDF_AttributeDelta
{
  QRV_DEFINE_RTTI(TDF_DeltaOnAddition, TDF_AttributeDelta)
public:
  explicit TDF_DeltaOnAddition(const quorvane::handle<TDF_Attribute>& theAttribute)
  : TDF_AttributeDelta(theAttribute) {}

  void Apply() override;
};

#endif

#ifndef TDF_DeltaOnModification_HeaderFile
#define TDF_DeltaOnModification_HeaderFile

#include <TDF_AttributeDelta.hxx>

//! The content of the attribute changed; undoing restores the copy taken
//! before the change.
class TDF_DeltaOnModification : public TDF_AttributeDelta
{
  QRV_DEFINE_RTTI(TDF_DeltaOnModification, TDF_AttributeDelta)
public:
  TDF_DeltaOnModification(const quorvane::handle<TDF_Attribute>& theAttribute,
                          const quorvane::handle<TDF_Attribute>& theBackup)
  : TDF_AttributeDelta(theAttribute), myBackup(theBackup) {}

  void Apply() override;

  //! The state before the change.
  const quorvane::handle<TDF_Attribute>& Backup() const { return myBackup; }

private:
  quorvane::handle<TDF_Attribute> myBackup;
};

#endif

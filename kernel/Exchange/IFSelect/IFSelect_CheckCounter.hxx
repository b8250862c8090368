#ifndef IFSelect_CheckCounter_HeaderFile
#define IFSelect_CheckCounter_HeaderFile

#include <IFSelect_SignCounter.hxx>
#include <Interface_CheckIterator.hxx>

//! Counts the messages of a check list by kind: each fail becomes the
//! value "F:<type>: <text>" and each warning "W:<type>: <text>", <type>
//! being what the signature (if set) or the model gives the entity; a
//! message of a check without entity becomes "F: <text>" or "W: <text>".
//! Equal messages on entities of one type are thus counted together.
class IFSelect_CheckCounter : public IFSelect_SignCounter
{
  QRV_DEFINE_RTTI(IFSelect_CheckCounter, IFSelect_SignCounter)
public:
  //! A counter without entity map; theWithList keeps the entities.
  explicit IFSelect_CheckCounter(const Standard_Boolean theWithList = Standard_False);

  //! The signature that types the entities (by default their class name
  //! without package prefix, as the model gives it).
  void SetSignature(const quorvane::handle<IFSelect_Signature>& theSignature) { myTypeSign = theSignature; }
  const quorvane::handle<IFSelect_Signature>& TypeSignature() const { return myTypeSign; }

  //! Counts the messages of theList: fails, and warnings unless
  //! theFailsOnly; theOriginal counts the original texts instead of the
  //! final ones. Entities are found through theModel for checks given by
  //! number. The counter is named "Check " followed by the list's name.
  void Analyse(const Interface_CheckIterator& theList,
               const quorvane::handle<Interface_InterfaceModel>& theModel,
               const Standard_Boolean theOriginal = Standard_False,
               const Standard_Boolean theFailsOnly = Standard_False);

private:
  quorvane::handle<IFSelect_Signature> myTypeSign;
};

#endif

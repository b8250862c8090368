#ifndef NCollection_DefineHSequence_HeaderFile
#define NCollection_DefineHSequence_HeaderFile

#include <NCollection_Sequence.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

//! Declares HClassName: a sequence of type TheSequenceType that is also a
//! Standard_Transient, so it can be shared by handle. Sequence() and
//! ChangeSequence() give the sequence itself; Append and Prepend of another
//! handled sequence move its items and leave it empty.
#define DEFINE_HSEQUENCE(HClassName, TheSequenceType)                                                 \
  class HClassName : public TheSequenceType, public Standard_Transient                                  \
  {                                                                                                     \
  public:                                                                                               \
    typedef TheSequenceType SequenceType;                                                               \
    HClassName() {}                                                                                     \
    explicit HClassName(const TheSequenceType& theOther) : TheSequenceType(theOther) {}                 \
    const TheSequenceType& Sequence() const { return *this; }                                           \
    TheSequenceType& ChangeSequence() { return *this; }                                                 \
    using TheSequenceType::Append;                                                                      \
    using TheSequenceType::Prepend;                                                                     \
    void Append(const quorvane::handle<HClassName>& theOther)                                           \
    {                                                                                                   \
      if (!theOther.IsNull())                                                                           \
        TheSequenceType::Append(theOther->ChangeSequence());                                            \
    }                                                                                                   \
    void Prepend(const quorvane::handle<HClassName>& theOther)                                          \
    {                                                                                                   \
      if (!theOther.IsNull())                                                                           \
        TheSequenceType::Prepend(theOther->ChangeSequence());                                           \
    }                                                                                                   \
    QRV_DEFINE_RTTI(HClassName, Standard_Transient)                                                     \
  };

#endif

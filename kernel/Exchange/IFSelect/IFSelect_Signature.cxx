#include <IFSelect_Signature.hxx>

#include <cstring>
#include <mutex>
#include <string>
#include <unordered_set>

IFSelect_Signature::IFSelect_Signature(const Standard_CString theName)
: myName(theName != nullptr ? theName : ""),
  myIsInt(Standard_False),
  myHasMin(Standard_False),
  myHasMax(Standard_False),
  myMin(0),
  myMax(0)
{
}

TCollection_AsciiString IFSelect_Signature::Label() const
{
  return TCollection_AsciiString("Signature:") + myName;
}

Standard_Boolean IFSelect_Signature::Matches(const quorvane::handle<Standard_Transient>& theEntity,
                                             const quorvane::handle<Interface_InterfaceModel>& theModel,
                                             const TCollection_AsciiString& theText,
                                             const Standard_Boolean theIsExact) const
{
  return MatchValue(Value(theEntity, theModel), theText, theIsExact);
}

Standard_Boolean IFSelect_Signature::MatchValue(const Standard_CString theValue, const TCollection_AsciiString& theText,
                                                const Standard_Boolean theIsExact)
{
  const char* aValue = theValue != nullptr ? theValue : "";
  if (theIsExact)
    return theText.IsEqual(aValue);
  return std::strstr(aValue, theText.ToCString()) != nullptr;
}

Standard_CString IFSelect_Signature::IntValue(const Standard_Integer theValue)
{
  static std::mutex THE_MUTEX;
  static std::unordered_set<std::string> THE_TEXTS;
  std::lock_guard<std::mutex> aLock(THE_MUTEX);
  return THE_TEXTS.insert(std::to_string(theValue)).first->c_str();
}

void IFSelect_Signature::SetIntCase(const Standard_Boolean theHasMin, const Standard_Integer theMin,
                                    const Standard_Boolean theHasMax, const Standard_Integer theMax)
{
  myIsInt = Standard_True;
  myHasMin = theHasMin;
  myMin = theMin;
  myHasMax = theHasMax;
  myMax = theMax;
}

Standard_Boolean IFSelect_Signature::IsIntCase(Standard_Boolean& theHasMin, Standard_Integer& theMin,
                                               Standard_Boolean& theHasMax, Standard_Integer& theMax) const
{
  theHasMin = myHasMin;
  theMin = myMin;
  theHasMax = myHasMax;
  theMax = myMax;
  return myIsInt;
}

void IFSelect_Signature::AddCase(const Standard_CString theCase)
{
  if (myCases.IsNull())
    myCases = new TColStd_HSequenceOfAsciiString();
  myCases->Append(TCollection_AsciiString(theCase != nullptr ? theCase : ""));
}

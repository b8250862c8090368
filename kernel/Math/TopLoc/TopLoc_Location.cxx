#include <TopLoc_Location.hxx>

#include <Standard_Integer.hxx>

#include <cstdint>
#include <vector>

namespace
{
  //! Prepends theDatum^thePower to theList, merging it with a first factor on
  //! the same datum (and dropping the factor when the powers cancel).
  TopLoc_SListOfItemLocation prependMerged(const Handle(TopLoc_Datum3D)& theDatum, const Standard_Integer thePower,
                                           const TopLoc_SListOfItemLocation& theList)
  {
    if (!theList.IsEmpty() && theList.Value().Datum() == theDatum)
    {
      const Standard_Integer aPower = thePower + theList.Value().Power();
      if (aPower == 0)
        return theList.Tail();
      return TopLoc_SListOfItemLocation(TopLoc_ItemLocation(theDatum, aPower), theList.Tail());
    }
    return TopLoc_SListOfItemLocation(TopLoc_ItemLocation(theDatum, thePower), theList);
  }
}

TopLoc_Location::TopLoc_Location(const Handle(TopLoc_Datum3D)& theDatum)
{
  if (theDatum.IsNull())
    throw Standard_NullObject("TopLoc_Location() - null datum");
  myItems.Construct(TopLoc_ItemLocation(theDatum, 1));
}

TopLoc_Location::TopLoc_Location(const gp_Trsf& theT)
{
  if (theT.Form() != gp_Identity)
    myItems.Construct(TopLoc_ItemLocation(new TopLoc_Datum3D(theT), 1));
}

TopLoc_Location TopLoc_Location::Inverted() const
{
  // Prepending the negated factors in order reverses the chain. Neighbouring
  // factors of a chain never share a datum, so nothing merges here.
  TopLoc_SListOfItemLocation aResult;
  for (TopLoc_SListOfItemLocation anIter = myItems; anIter.More(); anIter.Next())
    aResult.Construct(TopLoc_ItemLocation(anIter.Value().Datum(), -anIter.Value().Power()));
  return TopLoc_Location(aResult);
}

TopLoc_Location TopLoc_Location::Multiplied(const TopLoc_Location& theOther) const
{
  if (theOther.IsIdentity())
    return *this;
  if (IsIdentity())
    return theOther;
  // The result is this chain followed by theOther's; this chain's factors are
  // prepended from the last to the first, each merging with what follows, so
  // cancellations at the junction propagate as far as they go.
  std::vector<const TopLoc_ItemLocation*> aFactors;
  for (TopLoc_SListOfItemLocation anIter = myItems; anIter.More(); anIter.Next())
    aFactors.push_back(&anIter.Value());
  TopLoc_SListOfItemLocation aResult = theOther.myItems;
  for (auto anIt = aFactors.rbegin(); anIt != aFactors.rend(); ++anIt)
    aResult = prependMerged((*anIt)->Datum(), (*anIt)->Power(), aResult);
  return TopLoc_Location(aResult);
}

TopLoc_Location TopLoc_Location::Powered(const Standard_Integer thePower) const
{
  if (IsIdentity() || thePower == 1)
    return *this;
  if (thePower == 0)
    return TopLoc_Location();
  // A single factor just multiplies its power (when that fits an integer).
  if (myItems.Tail().IsEmpty())
  {
    const std::int64_t aPower = static_cast<std::int64_t>(FirstPower()) * thePower;
    if (aPower >= IntegerFirst() && aPower <= IntegerLast())
      return TopLoc_Location(TopLoc_SListOfItemLocation(TopLoc_ItemLocation(FirstDatum(), static_cast<Standard_Integer>(aPower)),
                                                        TopLoc_SListOfItemLocation()));
  }
  TopLoc_Location aBase = thePower < 0 ? Inverted() : *this;
  unsigned int anExp = thePower < 0 ? 0u - static_cast<unsigned int>(thePower) : static_cast<unsigned int>(thePower);
  TopLoc_Location aResult;
  while (anExp != 0)
  {
    if ((anExp & 1u) != 0)
      aResult = aResult.Multiplied(aBase);
    anExp >>= 1;
    if (anExp != 0)
      aBase = aBase.Multiplied(aBase);
  }
  return aResult;
}

Standard_Integer TopLoc_Location::HashCode(const Standard_Integer theUpperBound) const
{
  std::uint64_t aKey = 0;
  for (TopLoc_SListOfItemLocation anIter = myItems; anIter.More(); anIter.Next())
  {
    const std::uint64_t aDatum = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(anIter.Value().Datum().get()));
    aKey = aKey * 0x100000001b3ULL ^ (aDatum >> 4);
    aKey = aKey * 0x100000001b3ULL ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(anIter.Value().Power()));
  }
  return ::HashCode(aKey, theUpperBound);
}

Standard_Boolean TopLoc_Location::IsEqual(const TopLoc_Location& theOther) const
{
  TopLoc_SListOfItemLocation aMine = myItems;
  TopLoc_SListOfItemLocation aTheirs = theOther.myItems;
  for (; aMine.More() && aTheirs.More(); aMine.Next(), aTheirs.Next())
  {
    // Shared tails are equal from there on.
    if (aMine.IsSame(aTheirs))
      return Standard_True;
    if (aMine.Value().Datum() != aTheirs.Value().Datum() || aMine.Value().Power() != aTheirs.Value().Power())
      return Standard_False;
  }
  return !aMine.More() && !aTheirs.More();
}

void TopLoc_Location::ShallowDump(Standard_OStream& theStream) const
{
  theStream << "TopLoc_Location : ";
  if (IsIdentity())
  {
    theStream << "Identity" << std::endl;
    return;
  }
  for (TopLoc_SListOfItemLocation anIter = myItems; anIter.More(); anIter.Next())
  {
    theStream << "[" << static_cast<const void*>(anIter.Value().Datum().get()) << "]";
    if (anIter.Value().Power() != 1)
      theStream << "^" << anIter.Value().Power();
    theStream << " ";
  }
  theStream << std::endl;
}

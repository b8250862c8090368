#ifndef TopLoc_Location_HeaderFile
#define TopLoc_Location_HeaderFile

#include <TopLoc_SListOfItemLocation.hxx>
#include <Standard_NullObject.hxx>

//! A placement: a product of elementary coordinate changes (datums) raised
//! to powers, D1^p1 * D2^p2 * ..., the first factor applied last. Locations
//! are values sharing immutable chains; products and inverses cancel
//! neighbouring factors of the same datum, so L * L.Inverted() is the identity.
//! Two locations are equal when their chains hold the same datums (by
//! identity) with the same powers in the same order.
class TopLoc_Location
{
public:
  //! The identity.
  TopLoc_Location() {}
  //! The location theDatum^1.
  TopLoc_Location(const Handle(TopLoc_Datum3D)& theDatum);
  //! A location on a new datum holding theT; the identity when theT's form is gp_Identity.
  TopLoc_Location(const gp_Trsf& theT);

  Standard_Boolean IsIdentity() const { return myItems.IsEmpty(); }
  void Identity() { myItems.Clear(); }
  void Clear() { myItems.Clear(); }

  //! The first datum; Standard_NoSuchObject for the identity.
  const Handle(TopLoc_Datum3D)& FirstDatum() const { return myItems.Value().Datum(); }
  //! The power of the first datum; Standard_NoSuchObject for the identity.
  Standard_Integer FirstPower() const { return myItems.Value().Power(); }
  //! The location without its first factor.
  TopLoc_Location NextLocation() const { return TopLoc_Location(myItems.Tail()); }

  //! The product of the factors (the identity transformation for the identity).
  const gp_Trsf& Transformation() const { return myItems.Transformation(); }
  operator gp_Trsf() const { return Transformation(); }

  TopLoc_Location Inverted() const;
  //! this * theOther: theOther applies first.
  TopLoc_Location Multiplied(const TopLoc_Location& theOther) const;
  TopLoc_Location operator*(const TopLoc_Location& theOther) const { return Multiplied(theOther); }
  //! this * theOther^-1
  TopLoc_Location Divided(const TopLoc_Location& theOther) const { return Multiplied(theOther.Inverted()); }
  TopLoc_Location operator/(const TopLoc_Location& theOther) const { return Divided(theOther); }
  //! theOther^-1 * this
  TopLoc_Location Predivided(const TopLoc_Location& theOther) const { return theOther.Inverted().Multiplied(*this); }
  //! this^thePower; 0 gives the identity, a negative power the inverse's power.
  TopLoc_Location Powered(const Standard_Integer thePower) const;

  //! A code in 1..theUpperBound, equal for equal locations.
  Standard_Integer HashCode(const Standard_Integer theUpperBound) const;
  Standard_Boolean IsEqual(const TopLoc_Location& theOther) const;
  Standard_Boolean operator==(const TopLoc_Location& theOther) const { return IsEqual(theOther); }
  Standard_Boolean IsDifferent(const TopLoc_Location& theOther) const { return !IsEqual(theOther); }
  Standard_Boolean operator!=(const TopLoc_Location& theOther) const { return !IsEqual(theOther); }

  void ShallowDump(Standard_OStream& theStream) const;

  //! Relative precision under which scale factors of locations count as equal.
  static Standard_Real ScalePrec() { return 1.e-14; }

private:
  explicit TopLoc_Location(const TopLoc_SListOfItemLocation& theItems) : myItems(theItems) {}

  TopLoc_SListOfItemLocation myItems;
};

inline Standard_Integer HashCode(const TopLoc_Location& theLoc, const Standard_Integer theUpperBound)
{
  return theLoc.HashCode(theUpperBound);
}

inline Standard_Boolean IsEqual(const TopLoc_Location& theLoc1, const TopLoc_Location& theLoc2)
{
  return theLoc1.IsEqual(theLoc2);
}

#endif

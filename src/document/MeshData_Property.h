#ifndef MeshData_Property_HeaderFile
#define MeshData_Property_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TCollection_AsciiString.hxx>

//! A named quantity of a mesh: one value per node or per element.
//! Plain data: readers fill the fields directly.
class MeshData_Property : public Standard_Transient
{
public:
  enum MappingType : int
  {
    MappingType_Nodal = 0,    //!< one value per node
    MappingType_Elemental = 1 //!< one value per element
  };

  //! Orders quantities for a stable sort: those without a time step first,
  //! then by name (byte-wise), then by time step.
  struct SortByTimestampLesser
  {
    template <class HandleT>
    bool operator()(const HandleT& theA, const HandleT& theB) const
    {
      return MeshData_Property::isLess(*theA, *theB);
    }
  };

  //! "prop_" followed by a process-wide counter; the first id is "prop_1".
  static TCollection_AsciiString generateId();

  MeshData_Property(const TCollection_AsciiString& theName, const MappingType theMapping);

  //! Same object, or same id and same time step.
  bool IsSameQuantity(const MeshData_Property& theOther) const
  {
    return this == &theOther || (myTimeStep == theOther.myTimeStep && myId == theOther.myId);
  }

  //! True when a time step is set.
  bool HasTimeStep() const { return myTimeStep >= 0; }

public:
  TCollection_AsciiString myId;   //!< identity across containers (shared by all time steps of a quantity)
  TCollection_AsciiString myName; //!< shown to the user, used for lookups
  double myCSRangeFrom;           //!< colour-scale window, fraction of the value range
  double myCSRangeTo;
  double myTimeValue;
  int myTimeStep;                 //!< -1: no time step
  MappingType myMapping;
  bool myIsInversed;              //!< inverted colour scale

  QRV_DEFINE_RTTI(MeshData_Property, Standard_Transient)

private:
  static bool isLess(const MeshData_Property& theA, const MeshData_Property& theB);
};

#endif

#ifndef GProp_GProps_HeaderFile
#define GProp_GProps_HeaderFile

#include <gp_Mat.hxx>
#include <gp_Pnt.hxx>

//! Global properties of a body (a curve, surface or volume): mass, centre
//! of mass, inertia. The mass may be negative (a reversed face or an
//! inside-out volume subtracts). Inertia is kept about the system location;
//! MatrixOfInertia gives it about the centre of mass. Bodies are combined
//! with Add whatever their system locations.
class GProp_GProps
{
public:
  //! No mass, located at the origin.
  GProp_GProps();
  //! No mass, located at theSystemLocation.
  explicit GProp_GProps(const gp_Pnt& theSystemLocation);
  virtual ~GProp_GProps() {}

  //! Adds theItem with its mass multiplied by theDensity (> 0);
  //! Standard_DomainError for a density of 0 or less.
  void Add(const GProp_GProps& theItem, const Standard_Real theDensity = 1.0);

  Standard_Real Mass() const { return myMass; }
  //! The centre of mass; the system location when the mass is 0.
  gp_Pnt CentreOfMass() const;
  //! The matrix of inertia about the centre of mass (the tensor: diagonal
  //! the moments about the axes, off-diagonal minus the products).
  gp_Mat MatrixOfInertia() const;
  //! The first moments about the system location.
  void StaticMoments(Standard_Real& theIx, Standard_Real& theIy, Standard_Real& theIz) const;
  const gp_Pnt& SystemLocation() const { return myLoc; }

protected:
  gp_Pnt myLoc;
  Standard_Real myMass = 0.0;
  //! First moments in absolute coordinates (kept rather than the centre so
  //! that bodies whose masses cancel still combine exactly).
  gp_XYZ myMoments;
  //! Inertia tensor about myLoc.
  gp_Mat myInertia;
};

#endif

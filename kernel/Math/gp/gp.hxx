#ifndef gp_HeaderFile
#define gp_HeaderFile

#include <Standard_Real.hxx>

class gp_Pnt;
class gp_Dir;
class gp_Ax1;
class gp_Ax2;
class gp_Pnt2d;
class gp_Dir2d;
class gp_Ax2d;
class gp_Ax22d;

//! Constants of elementary geometry: the origin, the unit directions and the
//! main axes and planes of the absolute coordinate system.
class gp
{
public:
  //! The smallest length that counts as non-null: a vector of at most this
  //! norm has no direction.
  static Standard_Real Resolution() { return RealSmall(); }

  static const gp_Pnt& Origin();
  static const gp_Dir& DX();
  static const gp_Dir& DY();
  static const gp_Dir& DZ();
  //! Axes along X, Y and Z through the origin.
  static const gp_Ax1& OX();
  static const gp_Ax1& OY();
  static const gp_Ax1& OZ();
  //! Right-handed systems at the origin: main direction Z (X direction X),
  //! main direction Y (X direction Z) and main direction X (X direction Y).
  static const gp_Ax2& XOY();
  static const gp_Ax2& ZOX();
  static const gp_Ax2& YOZ();

  static const gp_Pnt2d& Origin2d();
  static const gp_Dir2d& DX2d();
  static const gp_Dir2d& DY2d();
  static const gp_Ax2d& OX2d();
  static const gp_Ax2d& OY2d();
};

#endif

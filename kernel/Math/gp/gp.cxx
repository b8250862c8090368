#include <gp.hxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Pnt2d.hxx>

// Function-local statics: initialised on first use, so other static
// initialisers may already rely on them.

const gp_Pnt& gp::Origin()
{
  static const gp_Pnt THE_ORIGIN(0.0, 0.0, 0.0);
  return THE_ORIGIN;
}

const gp_Dir& gp::DX()
{
  static const gp_Dir THE_DX(1.0, 0.0, 0.0);
  return THE_DX;
}

const gp_Dir& gp::DY()
{
  static const gp_Dir THE_DY(0.0, 1.0, 0.0);
  return THE_DY;
}

const gp_Dir& gp::DZ()
{
  static const gp_Dir THE_DZ(0.0, 0.0, 1.0);
  return THE_DZ;
}

const gp_Ax1& gp::OX()
{
  static const gp_Ax1 THE_OX(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(1.0, 0.0, 0.0));
  return THE_OX;
}

const gp_Ax1& gp::OY()
{
  static const gp_Ax1 THE_OY(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 1.0, 0.0));
  return THE_OY;
}

const gp_Ax1& gp::OZ()
{
  static const gp_Ax1 THE_OZ(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0));
  return THE_OZ;
}

const gp_Ax2& gp::XOY()
{
  static const gp_Ax2 THE_XOY(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0), gp_Dir(1.0, 0.0, 0.0));
  return THE_XOY;
}

const gp_Ax2& gp::ZOX()
{
  static const gp_Ax2 THE_ZOX(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 1.0, 0.0), gp_Dir(0.0, 0.0, 1.0));
  return THE_ZOX;
}

const gp_Ax2& gp::YOZ()
{
  static const gp_Ax2 THE_YOZ(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(1.0, 0.0, 0.0), gp_Dir(0.0, 1.0, 0.0));
  return THE_YOZ;
}

const gp_Pnt2d& gp::Origin2d()
{
  static const gp_Pnt2d THE_ORIGIN2D(0.0, 0.0);
  return THE_ORIGIN2D;
}

const gp_Dir2d& gp::DX2d()
{
  static const gp_Dir2d THE_DX2D(1.0, 0.0);
  return THE_DX2D;
}

const gp_Dir2d& gp::DY2d()
{
  static const gp_Dir2d THE_DY2D(0.0, 1.0);
  return THE_DY2D;
}

const gp_Ax2d& gp::OX2d()
{
  static const gp_Ax2d THE_OX2D(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0));
  return THE_OX2D;
}

const gp_Ax2d& gp::OY2d()
{
  static const gp_Ax2d THE_OY2D(gp_Pnt2d(0.0, 0.0), gp_Dir2d(0.0, 1.0));
  return THE_OY2D;
}

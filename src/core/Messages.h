#pragma once

// The messages that every technique shares.
namespace tremio {

inline constexpr char kResultOutOfRange[] = "Los datos producen un resultado fuera de rango. Introduce nuevos valores";
inline constexpr char kCouldNotSave[] = "No se ha podido guardar el archivo";
/// For a file whose contents can't be had; one that was read but holds no problem of the window gets the next.
inline constexpr char kCouldNotRead[] = "No se ha podido abrir el archivo";
inline constexpr char kCouldNotOpen[] = "No se ha podido abrir el archivo: no es un problema válido de esta técnica";
inline constexpr char kCouldNotPrint[] = "No se ha podido imprimir";

}  // namespace tremio

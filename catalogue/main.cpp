/*
 * Hands the catalogue's window, handlers and icon to the runtime's start routine.
 */
#include "catalogue_window.h"
#include "forms/runtime.h"

int main() { forms::Start(catalogue::CatalogueProject); }

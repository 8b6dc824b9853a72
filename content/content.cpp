// The content library is its embedded resources; this unit only gives it a body.
namespace zelovir_content {
int linked = 0;
}

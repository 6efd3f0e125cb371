// The ground floor linked whole into a program without the widget library: a computation, a
// loader or an archive file that reached for a window would leave a name unresolved and stop the
// build.
int main()
{
    return 0;
}

# The 20 functions of explicit20.krx, drawn by gnuplot at the size, view and sample count
# of `curvista-cli render --size 1920x1080 --defaults` (one sample per pixel column).
set terminal pngcairo size 1920,1080
set output outfile
set samples 1921
set xrange [-24:24]
set yrange [-13.5:13.5]
set grid
set xzeroaxis
set yzeroaxis
cbrt(x) = sgn(x) * abs(x)**(1.0/3)
plot sin(x), x**2/4-3, 2*cos(x/2)+sin(3*x)/2, x**3/50, tan(x), sqrt(abs(x)), \
     5*exp(-x**2/8), log(abs(x)+1), 1/x, 6*sin(x)/x, abs(x)-5, 3*atan(x), 4*tanh(x), \
     x*sin(x)/4, 2*cbrt(x), 2*sgn(sin(x)), (x+1)*(x-1)*(x+3)/20, \
     abs(sin(x))+abs(cos(x))+5, 5*erf(x/3)-6, 3*sin(x**2/10)

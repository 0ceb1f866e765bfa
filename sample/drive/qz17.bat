@echo off
echo Bérszámfejtés 2017
